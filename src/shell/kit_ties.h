#pragma once
// What the window kit asks of the program, handed to it once as the program
// starts (and as each test or benchmark process starts): the kit reads no
// state of the program itself.

namespace shell {

// Tells the kit where the work windows open (the page's place), for the
// windows that are given no place of their own.
void tieKitToProgram();

}  // namespace shell
