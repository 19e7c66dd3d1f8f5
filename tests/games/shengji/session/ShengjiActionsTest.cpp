// Filled in by the Shengji session tests.
