// Filled in with the rules it tests.
