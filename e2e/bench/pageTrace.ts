// What a WebKitGTK host traced of its page on its standard error, with QUVO_TRACE_PAGE_CALLS set: the
// calls ("[call] <µs at arrival> <command>") and the round trips they tell, and the assets it served
// ("[asset] <µs since the epoch> <bytes> <path>").

export interface TracedCall {
  atUs: number;
  command: string;
}

const kLine = /^\[call\] (\d+) (.*)$/;

export function tracedCalls(lines: readonly string[]): TracedCall[] {
  const calls: TracedCall[] = [];
  for (const line of lines) {
    const match = kLine.exec(line);
    if (match) calls.push({ atUs: Number(match[1]), command: match[2] ?? "" });
  }
  return calls;
}

/**
 * Per-call round trips in µs of the last `count` calls of `command` made one after the other: each is
 * the gap between one arrival and the next, which holds the host's answer, its way back, the page
 * taking it and the next call's way in. A gap with another call inside is not one round trip and is
 * left out.
 */
export function roundTripsUs(calls: readonly TracedCall[], command: string, count: number): number[] {
  const gaps: number[] = [];
  for (let i = calls.length - 1; i > 0 && gaps.length < count; i--) {
    const later = calls[i];
    const earlier = calls[i - 1];
    if (later?.command === command && earlier?.command === command) gaps.push(later.atUs - earlier.atUs);
  }
  return gaps.reverse();
}

/** How many calls of `command` arrived. */
export function arrivals(calls: readonly TracedCall[], command: string): number {
  return calls.filter((call) => call.command === command).length;
}

export interface ServedAsset {
  /** On the wall clock, as the page's performance.timeOrigin. */
  atMs: number;
  bytes: number;
  path: string;
}

const kAssetLine = /^\[asset\] (\d+) (\d+) (.*)$/;

export function servedAssets(lines: readonly string[]): ServedAsset[] {
  const assets: ServedAsset[] = [];
  for (const line of lines) {
    const match = kAssetLine.exec(line);
    if (match) assets.push({ atMs: Number(match[1]) / 1000, bytes: Number(match[2]), path: match[3] ?? "" });
  }
  return assets;
}
