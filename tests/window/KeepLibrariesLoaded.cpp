// SPDX-FileCopyrightText: 2026 The Zelvanor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into the window tests of the sanitizer build only. Its leak check runs at the process's
// end, after the platform's own plugins (the Wayland client's EGL integration and Mesa behind it)
// have been unloaded: memory that only their data still points to then counts as leaked, from an
// unknown module, and no suppression can name it. With every library kept loaded until the end,
// the check sees those pointers and names the libraries; a leak of the program's own, whose code
// is never unloaded, is found as before.
extern "C" int dlclose(void* /*Handle*/) noexcept { return 0; }
