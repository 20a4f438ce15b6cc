// The in-page half of the orb check: waits some frames, reads the orb's canvas back and compiles its shaders.
// A self-contained script text, so Playwright (page.evaluate) and WebDriver (execute/async) both run it.

export interface OrbProbeResult {
  width: number;
  height: number;
  /** The view the buffer is shown in, in buffer pixels: larger than the buffer when the orb draws only its
   * middle (shown at its own size, centred). */
  viewWidth: number;
  viewHeight: number;
  /** RGBA bytes as readPixels gives them: bottom row first, base64-encoded. */
  pixels: string;
  compiled: { vertex: boolean; fragment: boolean; log: string };
  error?: string;
}

/**
 * An expression that resolves to an OrbProbeResult. The read runs in an animation frame asked for after the
 * orb's own, so the drawing buffer still holds the frame the orb has just drawn.
 */
export function orbProbeExpression(vertexSource: string, fragmentSource: string, frames: number): string {
  return `(${probeSource})(${JSON.stringify(vertexSource)}, ${JSON.stringify(fragmentSource)}, ${frames})`;
}

// Runs in the page. Kept as script text rather than a function's source, which a TypeScript runner may
// rewrite with helpers that do not exist in the page.
const probeSource = `async (vertexSource, fragmentSource, frames) => {
  const nextFrame = () => new Promise((resolve) => requestAnimationFrame(() => resolve()));
  const compile = (gl, type, source) => {
    const shader = gl.createShader(type);
    if (!shader) return { ok: false, log: "no shader object" };
    gl.shaderSource(shader, source);
    gl.compileShader(shader);
    const ok = gl.getShaderParameter(shader, gl.COMPILE_STATUS) === true;
    const log = gl.getShaderInfoLog(shader) || "";
    gl.deleteShader(shader);
    return { ok, log };
  };
  for (let f = 0; f < frames; f++) await nextFrame();
  const failed = { width: 0, height: 0, viewWidth: 0, viewHeight: 0, pixels: "", compiled: { vertex: false, fragment: false, log: "" } };
  // The orb test page's own canvas, else the page's first (the talk screen's orb).
  const canvas = document.querySelector("[data-orb-check] canvas") ?? document.querySelector("canvas");
  const gl = canvas ? canvas.getContext("webgl") : null;
  if (!gl) return { ...failed, error: "no WebGL canvas on the page" };
  const shaderGl = document.createElement("canvas").getContext("webgl");
  if (!shaderGl) return { ...failed, error: "no second WebGL context for the shader check" };
  const vertex = compile(shaderGl, shaderGl.VERTEX_SHADER, vertexSource);
  const fragment = compile(shaderGl, shaderGl.FRAGMENT_SHADER, fragmentSource);
  // Read in the frame callback that runs after the orb's own (its buffer is cleared once shown):
  // a task between frames puts this request behind the one the orb made while drawing.
  await new Promise((resolve) => setTimeout(resolve, 0));
  await nextFrame();
  const width = gl.drawingBufferWidth;
  const height = gl.drawingBufferHeight;
  const bytes = new Uint8Array(width * height * 4);
  gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, bytes);
  const drawsMiddle = canvas.style.objectFit === "none";
  let binary = "";
  for (let start = 0; start < bytes.length; start += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(start, start + 0x8000));
  }
  return {
    width,
    height,
    viewWidth: drawsMiddle ? Math.max(width, Math.round(canvas.clientWidth)) : width,
    viewHeight: drawsMiddle ? Math.max(height, Math.round(canvas.clientHeight)) : height,
    pixels: btoa(binary),
    compiled: { vertex: vertex.ok, fragment: fragment.ok, log: vertex.log + fragment.log },
  };
}`;
