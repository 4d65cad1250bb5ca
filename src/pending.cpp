// Functions that are called already and not written yet.
