// SPDX-License-Identifier: GPL-3.0-or-later
// The part of OpenGL 1.x that glweb implements on WebGL 2 (glweb/*.cpp), and
// nothing else. A program built against glweb finds this directory before the
// system's, so its #include <GL/gl.h> lands here.
#pragma once

// Declares the C types, constants and functions through which a program sets fixed-function state.
// Matrix, light and material calls draw nothing themselves: the GLUT shapes read the state in
// force when they are drawn, so it has to be set before the shape it is meant for.
typedef unsigned int GLenum;
typedef unsigned char GLboolean;
typedef unsigned int GLbitfield;
typedef int GLint;
typedef int GLsizei;
typedef float GLfloat;
typedef float GLclampf;
typedef double GLdouble;

#define GL_FALSE 0
#define GL_TRUE 1

// Separate bits, so one glClear can take both: 0x0100 | 0x4000 is 0x4100.
#define GL_DEPTH_BUFFER_BIT 0x00000100
#define GL_COLOR_BUFFER_BIT 0x00004000

#define GL_FRONT 0x0404
#define GL_FRONT_AND_BACK 0x0408

#define GL_LIGHTING 0x0B50
#define GL_LIGHT_MODEL_LOCAL_VIEWER 0x0B51
#define GL_LIGHT_MODEL_AMBIENT 0x0B53
#define GL_DEPTH_TEST 0x0B71

#define GL_AMBIENT 0x1200
#define GL_DIFFUSE 0x1201
#define GL_SPECULAR 0x1202
#define GL_POSITION 0x1203
#define GL_SPOT_DIRECTION 0x1204
#define GL_SPOT_CUTOFF 0x1206
#define GL_EMISSION 0x1600
#define GL_SHININESS 0x1601
#define GL_AMBIENT_AND_DIFFUSE 0x1602

#define GL_MODELVIEW 0x1700
#define GL_PROJECTION 0x1701

#define GL_SMOOTH 0x1D01

// Light names are consecutive, so GL_LIGHT0 + i names light i.
#define GL_LIGHT0 0x4000
#define GL_LIGHT1 0x4001

#ifdef __cplusplus
extern "C" {
#endif

void glClear(GLbitfield mask);
void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void glEnable(GLenum cap);
void glDisable(GLenum cap);
void glShadeModel(GLenum mode);
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height);

// Chooses the matrix that the calls below change. Each rotation or translation multiplies it on
// the right, so the last one issued is the first to act on the vertices.
void glMatrixMode(GLenum mode);
void glLoadIdentity(void);
void glPushMatrix(void);
void glPopMatrix(void);
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void glTranslatef(GLfloat x, GLfloat y, GLfloat z);

void glLightf(GLenum light, GLenum pname, GLfloat param);
// A GL_POSITION or GL_SPOT_DIRECTION is transformed by the modelview matrix in force at this call,
// so later matrix changes don't move the light.
void glLightfv(GLenum light, GLenum pname, const GLfloat* params);
void glLightModeli(GLenum pname, GLint param);
void glLightModelfv(GLenum pname, const GLfloat* params);
void glMaterialf(GLenum face, GLenum pname, GLfloat param);
void glMaterialfv(GLenum face, GLenum pname, const GLfloat* params);

void glRasterPos3f(GLfloat x, GLfloat y, GLfloat z);

#ifdef __cplusplus
}
#endif
