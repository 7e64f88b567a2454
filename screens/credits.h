// SPDX-License-Identifier: GPL-3.0-or-later
// The credit lines that the introduction and the help page share.
#pragma once

namespace giraceu {

constexpr char developmentCredit[] = "Concep\xE7\xE3o e desenvolvimento: os autores do programa";
constexpr char inspirationCredit[] =
    "Inspirado numa palestra sobre gravita\xE7\xE3o e os movimentos da Terra";

}  // namespace giraceu
