/*
 * Redirects descriptor 2 into a temporary file from construction until finish, then reads the file
 * into a string and writes it to the restored stderr. A negative savedDescriptor marks finish as
 * done, so later calls, including the destructor's, only return the stored text.
 */
#include "StderrCapture.h"

#include <unistd.h>

#include <stdexcept>

//==============================================================================
StderrCapture::StderrCapture()
    : file (std::tmpfile())
{
    if (file == nullptr)
        throw std::runtime_error ("no temporary file for stderr");

    // Flushed first so that text buffered before the redirect still reaches the real stderr rather
    // than the file.
    std::fflush (stderr);
    savedDescriptor = dup (STDERR_FILENO);
    dup2 (fileno (file), STDERR_FILENO);
}

StderrCapture::~StderrCapture()
{
    finish();
    std::fclose (file);
}

std::string StderrCapture::finish()
{
    if (savedDescriptor < 0)
        return captured;

    std::fflush (stderr);
    dup2 (savedDescriptor, STDERR_FILENO);
    close (savedDescriptor);
    savedDescriptor = -1;

    std::rewind (file);
    char buffer[4096];

    for (auto count = std::fread (buffer, 1, sizeof (buffer), file); count > 0; count = std::fread (buffer, 1, sizeof (buffer), file))
        captured.append (buffer, count);

    // Shown again, so that a failing test still prints what the plug-in said.
    std::fputs (captured.c_str(), stderr);
    return captured;
}
