// A store whose every call goes to the back end that `pick` names at the moment of the call, so the
// host is asked each time and nothing falls over from one back end to the other.

type Methods<T> = { [K in keyof T]: T[K] extends (...args: never[]) => unknown ? K : never }[keyof T];

/** `methods` lists every operation (a record, so that the compiler notices one left out). */
export function chosenPerCall<T>(pick: () => T, methods: Record<Methods<T>, true>): T {
  const store: Record<string, unknown> = {};
  for (const name of Object.keys(methods)) {
    store[name] = (...args: unknown[]) => (pick() as Record<string, (...args: unknown[]) => unknown>)[name]!(...args);
  }
  return store as T;
}
