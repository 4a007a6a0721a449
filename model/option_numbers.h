#pragma once

// An option's odds and probability travel as these two types, never as two
// bare doubles, from the dialog's checks to the tree, so that a call with
// the two swapped does not compile.
struct Odds {
    double value; // decimal: payout per unit staked, stake included
};
struct Probability {
    double value; // absolute, not conditional on the parent
};
