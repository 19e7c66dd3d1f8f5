#pragma once
// Filled in by the Shengji payloads.
