// Filled in by the Shengji payload tests.
