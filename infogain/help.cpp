// infogain's help text: what it reads, what it prints, and the rules its input must follow.
#include "help.hpp"

namespace infogain {

const common::ProgramInfo kProgramInfo{
    "infogain",
    "Grows an ID3 decision tree for the weather problem by information gain and prints it.",
    R"(Input: a table on standard input (type it, or redirect a file with <); no file
is read or written. Words are separated by blanks, tabs or line ends; every six
words make one row, however the lines fall:
  identifier  Outlook  Temperature  Humidity  Wind  class
The first row holds the column names. Its second to fifth words must be the
four attribute names Outlook, Temperature, Humidity and Wind (exactly so, in
any order); the first and last words are free titles. Every further row is one
sample: an identifier, its four attribute values, and its class, which is yes
or no (lower case). The word end where a row would begin ends the table; so
does the end of input, which drops a row it cuts short. Words are compared byte
for byte: Yes, YES and yes are three different words.

Output: "the decision tree is :", the tree as an outline indented by tabs (an
attribute, under it each of its values, under each value the node it leads to:
another attribute or a class), an empty line, and "tree_size:" with the number
of nodes. Every value of an attribute in the whole table gets a branch; a value
that no sample of a node has is a leaf of that node's majority class.

Warnings on standard error: an attribute name missing from the column names,
and each class word other than yes and no with the first line it stands on.
The tree is grown all the same: an attribute without its column gets no
branches, and another class word counts as not yes.

With --steps, lines starting with "| " show the working at each node as the
tree grows: the identifiers of the rows reaching it, their classes as [P+, N-]
(P yes, N any other class) and their entropy, the information gain of each
attribute left, the attribute chosen and why (the largest gain; of equal
gains the attribute earlier in Outlook, Temperature, Humidity, Wind), and at a
leaf why it is one. Entropies and gains are shown to 6 decimals.

Example:
  infogain --steps < weather.txt
with weather.txt holding
  Day Outlook Temperature Humidity Wind PlayTennis
  1 sunny hot high weak no
  2 overcast hot high weak yes
  3 rain mild high strong no
  end
)",
    {},
};

}  // namespace infogain
