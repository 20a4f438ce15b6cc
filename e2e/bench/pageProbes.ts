// The measuring scripts run inside each host's page: bodies of async functions of `input`, so that
// the WebKitGTK hosts (through WebDriver) and Chromium (through DevTools) run the very same code.
import { kFirstOrbFrameMark } from "../../web/talk/screen/firstOrbFrameMark";

/**
 * When the first script ran and the page first painted content (ms since the epoch; NaN, sent as null,
 * where the page has painted none within 5 s), and whether WebGL works. The steps before the first
 * script tell where its time goes: the navigation's start, the page shell received, and the last
 * script the first one needed received.
 */
export const kLaunchProbe = `
  const at = (entry) => (entry ? performance.timeOrigin + entry.startTime : NaN);
  const end = performance.now() + 5000;
  let paint;
  while (!(paint = performance.getEntriesByName("first-contentful-paint")[0]) && performance.now() < end)
    await new Promise((r) => setTimeout(r, 20));
  const canvas = document.createElement("canvas");
  const firstScript = performance.getEntriesByName("quvo:first-script")[0];
  const navigation = performance.getEntriesByType("navigation")[0];
  const scriptsEnd = Math.max(...performance.getEntriesByType("resource")
    .filter((e) => /\\.js$/.test(new URL(e.name).pathname) && firstScript && e.startTime < firstScript.startTime)
    .map((e) => e.responseEnd));
  return {
    navigationAt: performance.timeOrigin,
    documentAt: navigation && navigation.responseEnd > 0 ? performance.timeOrigin + navigation.responseEnd : NaN,
    scriptsAt: Number.isFinite(scriptsEnd) && scriptsEnd > 0 ? performance.timeOrigin + scriptsEnd : NaN,
    firstScriptAt: at(firstScript),
    paintedAt: at(paint),
    webgl: !!(canvas.getContext("webgl2") || canvas.getContext("webgl")),
  };`;

/**
 * \`input.calls\` sequential calls after a warm-up, each sent as the one before is answered. The hosts
 * time them on their side (see kCallNames); the page's clock has too coarse a step for one call.
 * "floor" is the minimal host's own script-message reply; the others are the app's bridge, an inline
 * command and a task command.
 */
export const kRoundTripProbe = `
  const { kind, calls } = input;
  const call = kind === "floor"
    ? () => window.webkit.messageHandlers.bench.postMessage({ cmd: "get_capture_status", args: "{}" }).then(JSON.parse)
    : () => window.__QUVO_IPC__.invoke(kind === "inline" ? "get_capture_status" : "stop_speech", {});
  for (let i = 0; i < 200 + calls; i++) await call();
  return true;`;

/** The name each kind of call is traced under by the host that answers it. */
export const kCallNames: Readonly<Record<string, string>> = {
  floor: "bench",
  inline: "get_capture_status",
  task: "stop_speech",
};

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

/**
 * The orb's drawn frames per second over 5 s (its draw calls: one a drawn frame, however often the
 * display asks for frames), and the script time per drawn frame of the page's animation-frame
 * callbacks (the orbs' simulation and drawing calls): the loops ask for each next frame through
 * window.requestAnimationFrame, so a wrapper set now times them from their next frame on.
 */
export const kOrbFramesProbe = `
  const request = window.requestAnimationFrame.bind(window);
  const prototype = WebGLRenderingContext.prototype;
  const drawArrays = prototype.drawArrays;
  let busy = 0;
  let draws = 0;
  window.requestAnimationFrame = (callback) => request((time) => {
    const start = performance.now();
    try { callback(time); } finally { busy += performance.now() - start; }
  });
  prototype.drawArrays = function (...args) { draws++; return drawArrays.apply(this, args); };
  await new Promise((r) => setTimeout(r, 1000));
  busy = 0;
  draws = 0;
  const start = performance.now();
  await new Promise((r) => setTimeout(r, 5000));
  const seconds = (performance.now() - start) / 1000;
  window.requestAnimationFrame = request;
  prototype.drawArrays = drawArrays;
  return { fps: draws / seconds, msPerFrame: draws === 0 ? NaN : busy / draws };`;

/**
 * When (ms since the epoch) the talk screen's orb drew its first frame, by the orb's own mark (null
 * when it has not within 20 s), and the paths of the scripts the page fetched up to then.
 */
export const kFirstOrbFrameProbe = `
  const end = performance.now() + 20000;
  let mark;
  while (!(mark = performance.getEntriesByName(${JSON.stringify(kFirstOrbFrameMark)})[0]) && performance.now() < end)
    await new Promise((r) => setTimeout(r, 20));
  const scripts = performance.getEntriesByType("resource")
    .filter((e) => /\\.js$/.test(new URL(e.name).pathname) && (!mark || e.startTime <= mark.startTime))
    .map((e) => new URL(e.name).pathname);
  return { orbAt: mark ? performance.timeOrigin + mark.startTime : null, scripts };`;

/**
 * What any drawing at the resting orb's pace costs a host, with no particles to step or draw: a WebGL
 * canvas of \`input.side\` pixels square, in the middle of the page, cleared to a new shade
 * \`input.fps\` times a second on the display frame after a timer, as the resting orb draws.
 */
export const kRestingCanvasProbe = `
  const { side, fps } = input;
  const canvas = document.createElement("canvas");
  canvas.width = side;
  canvas.height = side;
  canvas.style.cssText = "position:fixed;left:50%;top:50%;transform:translate(-50%,-50%);pointer-events:none;width:" + side + "px;height:" + side + "px";
  document.body.appendChild(canvas);
  const gl = canvas.getContext("webgl", { alpha: true, antialias: false, premultipliedAlpha: false });
  if (!gl) throw new Error("no WebGL");
  let shade = 0;
  const draw = () => {
    shade = (shade + 1) % 16;
    gl.clearColor(0, shade / 64, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    setTimeout(() => requestAnimationFrame(draw), 1000 / fps - 4);
  };
  requestAnimationFrame(draw);
  return true;`;
