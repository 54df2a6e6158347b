#pragma once

#include "platform/web/PageFormat.h"

/// The page process's side: what the page program runs. It reads a request on its standard input, lays the page out,
/// and writes the answer on its standard output.
namespace PageProcess {

/// Whether the program runs under the address sanitizer, which its limits and its seal make room for.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr bool IS_SANITIZED = true;
#else
constexpr bool IS_SANITIZED = false;
#endif

/// What the page process may take. Under the address sanitizer, which reserves terabytes of address space for itself
/// before anything runs, the memory that the process may map for data is limited instead, to what it holds at its start
/// and SANITIZED_TIMES the address space otherwise, and its processor time is SANITIZED_TIMES as long: the sanitizer
/// pads every block, keeps those freed a while and checks every access, and a page at the bound of its items failed to
/// map more at once and at twice the address space, and used up 5 s of processor time on a busy machine. A program
/// built without optimisation, the developers' own, keeps 5 s: a page at the bound of its items takes its process some
/// 1.3 s in the shipped program and 2.7 s unoptimised alone, and 3.2 to 4.3 s unoptimised beside the game's drawing,
/// at loads of 100 to 130 on 15 cores.
constexpr size_t MAX_ADDRESS_SPACE = size_t{512} << 20;
constexpr int MAX_PROCESSOR_SECONDS = 5;
constexpr int SANITIZED_TIMES = 3;
constexpr int PROCESSOR_SECONDS = IS_SANITIZED ? SANITIZED_TIMES * MAX_PROCESSOR_SECONDS : MAX_PROCESSOR_SECONDS;
constexpr int MAX_OPEN_FILES = 16;

/// Sets the hard limits on this process: memory, processor time, open files. The program sets them itself, first of
/// all, rather than the game between starting it and its first instruction, since the address sanitizer could not
/// start under them; it reads nothing before they hold, and cannot raise a hard limit once it is set.
Status LimitThisProcess();
/// Seals this process with a filter of the system calls that it may still make: those that laying out a page and
/// answering need, on the input, output and errors that it holds. It may open no file, make no socket, start no
/// process or program and change none of its limits; a call outside the filter ends the process at once, as a crash
/// does. Open the fonts and ready the Unicode rules first: no file can be opened afterwards.
Status SealThisProcess();
/// The page that a request holds, laid out within the bounds, or why it cannot be: a page too large or too deep, a
/// view of no size, a page of more items than an answer may hold. Pictures that cannot be decoded, or would pass the
/// page's budget, are left out with a warning.
Result<PageAnswer> LayOut(const PageInput& input);
/// The answer to send back for the bytes of a request.
Bytes Serve(ByteView request);
/// The page program: limits itself, opens its fonts and readies the Unicode rules, seals itself, then serves the
/// request on its standard input.
/// Its arguments are for tests only, which make it misbehave: "--hang" once it has limited itself, and after the seal
/// "--crash", "--flood", "--exhaust-memory", and "--open-file", "--connect" and "--start-program", which try what the
/// seal forbids and go on with the page if they may.
int Main(std::span<const char* const> arguments);

} // namespace PageProcess
