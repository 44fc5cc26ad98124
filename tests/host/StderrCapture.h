#pragma once

#include <cstdio>
#include <string>

//==============================================================================
/**
    Sends everything written to the standard error stream, by this process or by
    a plug-in loaded into it, to a temporary file while it exists.

    The JUCE leak detector and assertions report on stderr only, so this is how
    a test sees them.
*/
class StderrCapture
{
public:
    //==============================================================================
    StderrCapture();
    ~StderrCapture();

    StderrCapture (const StderrCapture&) = delete;
    StderrCapture& operator= (const StderrCapture&) = delete;

    /** Restores stderr, if not yet done, and returns all that was written. */
    std::string finish();

private:
    //==============================================================================
    std::FILE* file = nullptr;
    int savedDescriptor = -1;
    std::string captured;
};
