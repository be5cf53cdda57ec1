// lumetrix: the desktop program. It ends with exit code 0 when its window is closed, or
// through the same closing sequence when a TERM, INT or HUP signal asks it to end.
// "lumetrix FILE" opens a scheme file at start, as the open buttons would.
#include "ProgramStart.h"

int main(int argc, char** argv)
{
    return lumetrix::RunLumetrix(argc, argv);
}
