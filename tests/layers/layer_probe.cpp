// Compiled by the layer tests against the include tree of one layer: OWN_HEADER, a header of
// that layer, must be found and compile; ABOVE_HEADER, when given, is a header of a layer above
// it and must not be found.
#include OWN_HEADER
#ifdef ABOVE_HEADER
#include ABOVE_HEADER
#endif

int main() {
    return 0;
}
