#include <juce_events/juce_events.h>

#include <gtest/gtest.h>

// Every test binary runs on a message thread of its own, as a host's UI thread would.
int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);
    juce::ScopedJuceInitialiser_GUI juce;
    return RUN_ALL_TESTS();
}
