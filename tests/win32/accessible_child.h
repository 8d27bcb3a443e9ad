// The VARIANT that names a child of an accessible object by its number (0: the object itself),
// for the tests that read the program's windows through MSAA.
#pragma once

#include <windows.h>

#include <oleacc.h>

namespace pennon::test {

inline VARIANT Child(LONG id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

}  // namespace pennon::test
