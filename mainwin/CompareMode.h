#pragma once
// Compare mode of the main window will live beside the main window in this folder, as it
// reuses the main window's controls: the two profile lists, the score bars and the diagram
// area. It is not built yet. Where it goes:
//
//   BaseSession::compareMode / partner  --> the main window switches its controls over
//   the extended compatibility panel     --> a widget of its own, fed the six scores
//   scoring and the correlation tables   --> compat/ (values in, never the base)
//
// Nothing here is compiled until that work starts.
