// SPDX-License-Identifier: MIT
#pragma once
// The commands a help request carries, each with the meaning of its data.
// HelpService passes them on and the help window carries them out.

struct HelpRequest {
  enum Command : unsigned {
    kContext = 1,        // the topic whose context id is the data
    kContents = 3,       // the first page and the contents tree
    kHelpOnHelp = 4,     // how to use help
    kPartialKey = 0x105  // the keyword index; the data 0 gives no keyword
  };
};
