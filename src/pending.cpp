// Functions that are called already and not written yet.

#pragma GCC diagnostic ignored "-Wunused-parameter"
