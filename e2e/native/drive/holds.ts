// For what must not happen (a second signal, a navigation, a byte more): the test watches the whole
// stretch and fails at the first moment the state changes, rather than sleeping and looking once.
export async function expectToHold(probe: () => boolean | Promise<boolean>, what: string, forMs: number): Promise<void> {
  const start = Date.now();
  for (;;) {
    if (!(await probe())) throw new Error(`${what} no longer held after ${Date.now() - start} ms`);
    if (Date.now() - start >= forMs) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
