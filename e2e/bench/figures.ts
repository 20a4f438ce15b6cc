// What the benchmarks read from a page and how they sum up repeated launches.

/** A page script answering when (ms since the epoch) the page's first script ran, NaN if it never marked. */
export const kFirstScriptAtScript =
  "const m = performance.getEntriesByName('quvo:first-script')[0]; return performance.timeOrigin + (m ? m.startTime : NaN);";

/** The value below which `fraction` of `values` lie (0.5: the median). */
export function percentile(values: number[], fraction: number): number {
  const sorted = values.filter((v) => !Number.isNaN(v)).sort((a, b) => a - b);
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * fraction))] ?? NaN;
}

export function median(values: number[]): number {
  return percentile(values, 0.5);
}

/** One printed line: a figure of ours beside one or two peers', each with the ratio ours / peer's. */
export function row(label: string, unit: string, digits: number, ours: number, ...peers: number[]): string {
  const figure = (value: number) => (Number.isNaN(value) ? "n/a" : `${value.toFixed(digits)} ${unit}`).padEnd(14);
  const ratio = (peer: number) => (Number.isNaN(peer) || Number.isNaN(ours) || peer === 0 ? "n/a" : (ours / peer).toFixed(2)).padEnd(8);
  return `${label.padEnd(34)}${figure(ours)}${peers.map((peer) => figure(peer) + ratio(peer)).join("")}`;
}

export function header(ours: string, ...peers: string[]): string {
  return `${"".padEnd(34)}${ours.padEnd(14)}${peers.map((peer) => `${peer.padEnd(14)}${"ratio".padEnd(8)}`).join("")}`;
}

function messageOf(error: unknown): string {
  return (error instanceof Error ? error.message : String(error)).split("\n")[0] ?? "";
}

/**
 * The figures a run could not take, each with the first reason it met: a step that fails leaves its
 * figure "n/a" and the run goes on, and the reasons print after the figures.
 */
export class Gaps {
  private readonly reasons = new Map<string, string>();

  /** `work`'s value, or undefined when it threw. */
  async attempt<T>(what: string, work: () => Promise<T>): Promise<T | undefined> {
    try {
      return await work();
    } catch (error) {
      this.note(what, error);
      return undefined;
    }
  }

  note(what: string, error: unknown): void {
    if (!this.reasons.has(what)) this.reasons.set(what, messageOf(error));
  }

  print(): void {
    for (const [what, reason] of this.reasons) console.log(`n/a: ${what}: ${reason}`);
  }
}
