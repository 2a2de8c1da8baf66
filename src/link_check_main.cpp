// The empty program each layer of src/ is linked into on its own, with only
// the layers below it: it builds only while no layer calls into one above.
int main() { return 0; }
