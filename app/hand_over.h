#pragma once

class SingleInstance;
class Tfrm_wordloom;

// A later start's arguments reach the window: it comes to the front and opens the path given.
void ConnectHandOver(SingleInstance& guard, Tfrm_wordloom& window);
