// Filled in with the session it tests.
