// The measuring scripts run inside each host's page: bodies of async functions of `input`, so that
// the WebKitGTK hosts (through WebDriver) and Chromium (through DevTools) run the very same code.

/**
 * When the first script ran and the page first painted content (ms since the epoch; NaN, sent as null,
 * where the page has painted none within 5 s), and whether WebGL works.
 */
export const kLaunchProbe = `
  const at = (entry) => (entry ? performance.timeOrigin + entry.startTime : NaN);
  const end = performance.now() + 5000;
  let paint;
  while (!(paint = performance.getEntriesByName("first-contentful-paint")[0]) && performance.now() < end)
    await new Promise((r) => setTimeout(r, 20));
  const canvas = document.createElement("canvas");
  return {
    firstScriptAt: at(performance.getEntriesByName("quvo:first-script")[0]),
    paintedAt: at(paint),
    webgl: !!(canvas.getContext("webgl2") || canvas.getContext("webgl")),
  };`;

/**
 * Sequential round trips, per call in µs: batches of \`input.batch\` calls timed together, so that the
 * page clock's resolution (printed beside) divides by the batch. "floor" is the minimal host's own
 * script-message reply; the others are the app's bridge, an inline command and a task command.
 */
export const kRoundTripProbe = `
  const { kind, batches, batch } = input;
  const call = kind === "floor"
    ? () => window.webkit.messageHandlers.bench.postMessage({ cmd: "get_capture_status", args: "{}" }).then(JSON.parse)
    : () => window.__QUVO_IPC__.invoke(kind === "inline" ? "get_capture_status" : "stop_speech", {});
  for (let i = 0; i < 200; i++) await call();
  const samples = [];
  for (let b = 0; b < batches; b++) {
    const t = performance.now();
    for (let i = 0; i < batch; i++) await call();
    samples.push(((performance.now() - t) * 1000) / batch);
  }
  let resolution = Infinity;
  for (let i = 0, last = performance.now(); i < 100000 && resolution === Infinity; i++) {
    const now = performance.now();
    if (now !== last) resolution = (now - last) * 1000;
  }
  return { samples, resolutionUs: resolution };`;

/** \`input.count\` calls at once: how many were answered and in how many ms. */
export const kConcurrentProbe = `
  const { kind, count } = input;
  const call = kind === "floor"
    ? () => window.webkit.messageHandlers.bench.postMessage({ cmd: "get_capture_status", args: "{}" }).then(JSON.parse)
    : () => window.__QUVO_IPC__.invoke("get_capture_status", {});
  const t = performance.now();
  const settled = await Promise.allSettled(Array.from({ length: count }, call));
  return { answered: settled.filter((s) => s.status === "fulfilled").length, ms: performance.now() - t };`;

/** Fetches \`input.path\` whole: ms and bytes. */
export const kFetchProbe = `
  const t = performance.now();
  const body = await (await fetch(input.path)).arrayBuffer();
  return { ms: performance.now() - t, bytes: body.byteLength };`;
