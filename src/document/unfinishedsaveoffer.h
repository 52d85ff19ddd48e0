#pragma once

class Platform;
class PrivateFolder;

// At start: each write that a crash cut short, in folder, is named to the user, who chooses to
// finish it (the bytes are written to the file) or to keep the file as it is (the bytes stay in
// the folder under another name, which the question gives).
void offerUnfinishedSaves(const PrivateFolder &folder, Platform &platform);
