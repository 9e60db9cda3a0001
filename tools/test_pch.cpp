// The program the precompiled header of the test programs is built with (never run).
