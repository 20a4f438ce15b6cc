// The orb's WebGL 1 layer: one program, a dynamic position buffer, a static size buffer, one draw a frame.
// Main thread only.
import { pageLog } from "../logging";
import { writePerspective, writeTurn, writeView } from "./orbMatrices";
import { orbFragmentShader, orbVertexShader } from "./orbShaders";
import type { OrbSimulation } from "./simulation";

export interface OrbRenderer {
  /**
   * Fits the viewport and projection to the drawing buffer the browser actually gave; with `view`, the
   * buffer is the middle of a larger view of that size (pixels), drawn at the same scale.
   */
  fitDrawingBuffer(view?: { width: number; height: number }): void;
  draw(isLightBackground: boolean, pixelRatio: number): void;
  /** Frees every GL object it created. */
  dispose(): void;
}

export const FIELD_OF_VIEW = Math.PI / 3;
const NEAR_PLANE = 0.1;
const FAR_PLANE = 100;

function compileShader(gl: WebGLRenderingContext, type: number, source: string): WebGLShader | null {
  const shader = gl.createShader(type);
  if (!shader) return null;
  gl.shaderSource(shader, source);
  gl.compileShader(shader);
  // A failed compile is reported; linking then decides whether there is anything to draw.
  if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) {
    pageLog.error("Shader compile:", gl.getShaderInfoLog(shader));
  }
  return shader;
}

function linkProgram(gl: WebGLRenderingContext): WebGLProgram | undefined {
  const vertex = compileShader(gl, gl.VERTEX_SHADER, orbVertexShader);
  const fragment = compileShader(gl, gl.FRAGMENT_SHADER, orbFragmentShader);
  const program = vertex && fragment ? gl.createProgram() : null;
  if (program && vertex && fragment) {
    gl.attachShader(program, vertex);
    gl.attachShader(program, fragment);
    gl.linkProgram(program);
    gl.detachShader(program, vertex);
    gl.detachShader(program, fragment);
  }
  gl.deleteShader(vertex);
  gl.deleteShader(fragment);
  if (!program) return undefined;
  if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
    pageLog.error("Shader link:", gl.getProgramInfoLog(program));
    gl.deleteProgram(program);
    return undefined;
  }
  return program;
}

function createFilledBuffer(
  gl: WebGLRenderingContext,
  data: Float32Array,
  usage: number,
): WebGLBuffer | null {
  const buffer = gl.createBuffer();
  gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
  gl.bufferData(gl.ARRAY_BUFFER, data, usage);
  return buffer;
}

function bindAttribute(
  gl: WebGLRenderingContext,
  program: WebGLProgram,
  name: string,
  buffer: WebGLBuffer | null,
  components: number,
): void {
  const location = gl.getAttribLocation(program, name);
  if (location < 0) return;
  gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
  gl.enableVertexAttribArray(location);
  gl.vertexAttribPointer(location, components, gl.FLOAT, false, 0, 0);
}

function applyBlending(gl: WebGLRenderingContext, isLightBackground: boolean): void {
  gl.enable(gl.BLEND);
  if (isLightBackground) {
    gl.blendFunc(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA);
    gl.clearColor(0, 0, 0, 0);
  } else {
    gl.blendFunc(gl.ONE, gl.ONE);
    gl.clearColor(0, 0, 0, 1);
  }
}

/** The renderer for one simulation, or none when the program does not link (already logged). */
export function createOrbRenderer(
  gl: WebGLRenderingContext,
  simulation: OrbSimulation,
): OrbRenderer | undefined {
  const program = linkProgram(gl);
  if (!program) return undefined;
  gl.useProgram(program);
  const positionBuffer = createFilledBuffer(gl, simulation.positions, gl.DYNAMIC_DRAW);
  const sizeBuffer = createFilledBuffer(gl, simulation.sizes, gl.STATIC_DRAW);
  bindAttribute(gl, program, "aPosition", positionBuffer, 3);
  bindAttribute(gl, program, "aSize", sizeBuffer, 1);

  const uniforms = {
    projection: gl.getUniformLocation(program, "uProjection"),
    view: gl.getUniformLocation(program, "uView"),
    orientation: gl.getUniformLocation(program, "uOrientation"),
    pixelRatio: gl.getUniformLocation(program, "uPixelRatio"),
    colour: gl.getUniformLocation(program, "uColour"),
    light: gl.getUniformLocation(program, "uLight"),
  };
  const projection = new Float32Array(16);
  const view = new Float32Array(16);
  const orientation = new Float32Array(16);
  writeView(view);
  gl.uniformMatrix4fv(uniforms.view, false, view);
  let appliedLight: boolean | undefined;

  return {
    fitDrawingBuffer(view) {
      const width = gl.drawingBufferWidth;
      const height = gl.drawingBufferHeight;
      gl.viewport(0, 0, width, height);
      const whole = view ?? { width, height };
      writePerspective(projection, FIELD_OF_VIEW, whole.height > 0 ? whole.width / whole.height : 1, NEAR_PLANE, FAR_PLANE);
      // Clip space spans the buffer: a part of the view stretches by the view's size over the part's.
      if (width > 0 && height > 0) {
        projection[0]! *= whole.width / width;
        projection[5]! *= whole.height / height;
      }
      gl.uniformMatrix4fv(uniforms.projection, false, projection);
    },
    draw(isLightBackground, pixelRatio) {
      if (appliedLight !== isLightBackground) {
        applyBlending(gl, isLightBackground);
        gl.uniform1f(uniforms.light, isLightBackground ? 1 : 0);
        appliedLight = isLightBackground;
      }
      writeTurn(orientation, simulation.turnAngle);
      gl.uniformMatrix4fv(uniforms.orientation, false, orientation);
      gl.uniform1f(uniforms.pixelRatio, pixelRatio);
      gl.uniform3f(uniforms.colour, simulation.colour[0]!, simulation.colour[1]!, simulation.colour[2]!);
      gl.bindBuffer(gl.ARRAY_BUFFER, positionBuffer);
      gl.bufferSubData(gl.ARRAY_BUFFER, 0, simulation.positions);
      gl.clear(gl.COLOR_BUFFER_BIT);
      gl.drawArrays(gl.POINTS, 0, simulation.count);
    },
    dispose() {
      gl.deleteBuffer(positionBuffer);
      gl.deleteBuffer(sizeBuffer);
      gl.deleteProgram(program);
    },
  };
}
