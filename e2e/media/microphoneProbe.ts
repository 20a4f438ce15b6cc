// The in-page half of the microphone check: opens the microphone, listens until a sample louder than
// the level asked for arrives (the fake device's lead-in silence and start-up take a varying while) or
// the time limit passes, and reports the track and the loudest sample it heard. A self-contained script text, so Playwright (page.evaluate) and
// WebDriver (execute/async) both run it.

export interface MicrophoneProbeResult {
  readyState?: string;
  kind?: string;
  /** The loudest sample heard, 0 to 1. */
  peak?: number;
  error?: string;
}

/** An expression that resolves to a MicrophoneProbeResult once a sample above `level` is heard, or after `limitMs`. */
export function microphoneProbeExpression(level: number, limitMs: number): string {
  return `(${probeSource})(${level}, ${limitMs})`;
}

// Kept as script text rather than a function's source, which a TypeScript runner may rewrite with
// helpers that do not exist in the page.
const probeSource = `async (level, limitMs) => {
  try {
    const stream = await navigator.mediaDevices.getUserMedia({ audio: true });
    const track = stream.getAudioTracks()[0];
    if (!track) return { error: "the stream has no audio track" };
    const context = new AudioContext();
    await context.resume();
    const analyser = context.createAnalyser();
    analyser.fftSize = 2048;
    context.createMediaStreamSource(stream).connect(analyser);
    const samples = new Float32Array(analyser.fftSize);
    let peak = 0;
    const end = performance.now() + limitMs;
    while (peak <= level && performance.now() < end) {
      await new Promise((resolve) => setTimeout(resolve, 40));
      analyser.getFloatTimeDomainData(samples);
      for (const sample of samples) peak = Math.max(peak, Math.abs(sample));
    }
    const result = { readyState: track.readyState, kind: track.kind, peak };
    for (const each of stream.getTracks()) each.stop();
    await context.close();
    return result;
  } catch (error) {
    return { error: String(error && error.name ? error.name + ": " + error.message : error) };
  }
}`;
