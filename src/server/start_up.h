#pragma once

// The chain of requests that loads the player's state after the login, and ends on the club's loading screen.

// Sends what follows the reply that is being handled. Nothing while a club switch is sending the requests itself.
void continueStartUp();

// True while the title waits for the chain: a reply that is refused now would leave it waiting for good.
bool isStartingUp();
