// Calls a null function pointer on purpose. Under the tests' Wine prefix such a crash must end
// the program at once with Wine's backtrace, never wait in a crash dialog that nobody answers.
int main() {
  void (*volatile nothing)() = nullptr;
  nothing();
  return 0;
}
