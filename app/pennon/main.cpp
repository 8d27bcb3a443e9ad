// pennon as an executable (see menu_main.cpp for what it does and the switches it reads).
#include "menu_main.h"

int main(int argc, char** argv) {
  return pennon_menu_main(argc, argv, nullptr);
}
