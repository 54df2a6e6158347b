#pragma once

/// The floor, drawn in a process of its own whenever another asks for it: the other measures the floor and its own
/// frames in turns, so that both see the same load of the machine.
class FloorOnCall {
public:
    /// Starts this program again as the floor, which opens its window and waits for a call.
    FloorOnCall();
    ~FloorOnCall();
    FloorOnCall(const FloorOnCall&) = delete;
    FloorOnCall& operator=(const FloorOnCall&) = delete;

    /// What the floor's frames took: the median of their times and of the processor time that they took, all
    /// threads of the process counted, in milliseconds.
    struct Frames {
        double ms = 0;
        double cpuMs = 0;
    };
    /// Has the floor draw that many frames at that pace.
    Frames MeasureFrames(int frames, int framesPerSecond);

    /// True in the floor's process, which then serves calls instead of running benchmarks.
    static bool IsCalled();
    /// Draws as many frames as each call on the standard input asks, at its pace, and answers with their medians on
    /// the standard output, until the input ends. Gives the process's exit code.
    static int Serve();

private:
    int m_Pid = -1;
    int m_Calls = -1;
    int m_Answers = -1;
};

/// The middle one of the values, of which there is at least one.
double Median(std::vector<double> values);

/// The processor time that this process has taken so far, all of its threads counted, in milliseconds.
double ProcessCpuMilliseconds();

/// The machine's load average over the last minute.
double LoadAverage();
