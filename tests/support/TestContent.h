#pragma once

/// Makes the packed bundles, sounds and movies appear in the test's data folder. Each is a link to the build's file,
/// so a test may remove it or replace it with Files::Write; calling this again restores it.
void InstallTestContent();
