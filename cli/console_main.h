#pragma once

// The command-line modes and --help/--version: no window, no hand-over to a running copy.
int ConsoleMain(int argc, char* argv[]);
