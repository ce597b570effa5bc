#pragma once

/// A virtual X display of its own, for drawing with OpenGL as a player's machine does. Made before the app, it
/// points the app at itself.
class DisplayProcess {
public:
    DisplayProcess(int width, int height);
    DisplayProcess(const DisplayProcess&) = delete;
    DisplayProcess& operator=(const DisplayProcess&) = delete;
    ~DisplayProcess();

private:
    int m_process = 0;
};
