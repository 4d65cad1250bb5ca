#pragma once

// What the title screen fetches at every start: the data tables, then one archive per missing resource version.

void initInitFile();

// One step of each; the second also draws the progress line.
void prcInitFile();
void prcResCheck();

// The player has agreed to the resource update.
void okResCheck();
