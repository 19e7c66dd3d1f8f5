// Filled in by the Shengji computer player tests.
