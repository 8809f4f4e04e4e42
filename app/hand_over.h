#pragma once

class SingleInstance;
class MainWindow;

// A later start's arguments reach the window: it comes to the front and opens the path given.
void ConnectHandOver(SingleInstance& guard, MainWindow& window);
