// Local ids: a head, the ms of creation and the base-36 digits of a random fraction, joined by "-".

export function timedId(head: string, nowMs: number): string {
  return `${head}-${nowMs}-${Math.random().toString(36).slice(2)}`;
}
