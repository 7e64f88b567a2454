// SPDX-License-Identifier: GPL-3.0-or-later
// The part of GLUT (as freeglut 3.4 has it) that glweb implements: one
// window, its callbacks and the loop, timers, the three bitmap fonts and the
// round shapes (spheres and cones); nothing else.
#pragma once

#include <GL/gl.h>
#include <GL/glu.h>

#include <stdarg.h>

#define GLUT_RGB 0x0000
#define GLUT_DOUBLE 0x0002
#define GLUT_DEPTH 0x0010

// Font handles carry freeglut's values.
#define GLUT_BITMAP_9_BY_15 ((void*)0x0002)
#define GLUT_BITMAP_8_BY_13 ((void*)0x0003)
#define GLUT_BITMAP_TIMES_ROMAN_24 ((void*)0x0005)

#ifdef __cplusplus
extern "C" {
#endif

void glutInit(int* argc, char** argv);
void glutInitDisplayMode(unsigned int mode);
void glutInitWindowPosition(int x, int y);
void glutInitWindowSize(int width, int height);
void glutInitWarningFunc(void (*callback)(const char* format, va_list args));
int glutCreateWindow(const char* title);

void glutDisplayFunc(void (*callback)(void));
void glutReshapeFunc(void (*callback)(int width, int height));
void glutKeyboardFunc(void (*callback)(unsigned char key, int x, int y));
void glutPassiveMotionFunc(void (*callback)(int x, int y));
void glutTimerFunc(unsigned int milliseconds, void (*callback)(int value), int value);

void glutMainLoop(void);
void glutPostRedisplay(void);
void glutSwapBuffers(void);

void glutBitmapCharacter(void* font, int character);

void glutSolidSphere(double radius, GLint slices, GLint stacks);
void glutWireSphere(double radius, GLint slices, GLint stacks);
void glutSolidCone(double base, double height, GLint slices, GLint stacks);

#ifdef __cplusplus
}
#endif
