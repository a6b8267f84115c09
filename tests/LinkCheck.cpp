// An empty program: a library linked into it whole, with nothing but what it may use,
// fails to link when it calls into a library its folder may not use.
int main() {
  return 0;
}
