// A stand-in WebGL 1 context for tests: it records GL objects and draws, and can fail compiles and links.

type GlObject = { kind: "shader" | "program" | "buffer"; id: number };

export interface FakeWebGLOptions {
  failCompile?: boolean;
  failLink?: boolean;
  drawingBufferWidth?: number;
  drawingBufferHeight?: number;
}

export class FakeWebGL {
  readonly VERTEX_SHADER = 0x8b31;
  readonly FRAGMENT_SHADER = 0x8b30;
  readonly COMPILE_STATUS = 0x8b81;
  readonly LINK_STATUS = 0x8b82;
  readonly ARRAY_BUFFER = 0x8892;
  readonly STATIC_DRAW = 0x88e4;
  readonly DYNAMIC_DRAW = 0x88e8;
  readonly FLOAT = 0x1406;
  readonly BLEND = 0x0be2;
  readonly SRC_ALPHA = 0x0302;
  readonly ONE_MINUS_SRC_ALPHA = 0x0303;
  readonly ONE = 1;
  readonly COLOR_BUFFER_BIT = 0x4000;
  readonly POINTS = 0;

  /** Objects created and not yet deleted; a lost context takes its objects with it. */
  readonly live = new Set<GlObject>();
  readonly draws: number[] = [];
  readonly uploads: Float32Array[] = [];
  readonly viewports: [number, number][] = [];
  readonly blendFuncs: [number, number][] = [];
  drawingBufferWidth: number;
  drawingBufferHeight: number;
  private nextId = 1;

  constructor(private readonly options: FakeWebGLOptions = {}) {
    this.drawingBufferWidth = options.drawingBufferWidth ?? 300;
    this.drawingBufferHeight = options.drawingBufferHeight ?? 150;
  }

  asContext(): WebGLRenderingContext {
    return this as unknown as WebGLRenderingContext;
  }

  loseContext(): void {
    this.live.clear();
  }

  private create(kind: GlObject["kind"]): GlObject {
    const object = { kind, id: this.nextId++ };
    this.live.add(object);
    return object;
  }

  private delete(object: GlObject | null): void {
    if (object) this.live.delete(object);
  }

  createShader = () => this.create("shader");
  createProgram = () => this.create("program");
  createBuffer = () => this.create("buffer");
  deleteShader = (o: GlObject | null) => this.delete(o);
  deleteProgram = (o: GlObject | null) => this.delete(o);
  deleteBuffer = (o: GlObject | null) => this.delete(o);
  getShaderParameter = () => !this.options.failCompile;
  getShaderInfoLog = () => "ERROR: 0:1: syntax error";
  getProgramParameter = () => !this.options.failLink;
  getProgramInfoLog = () => "link failed";
  getAttribLocation = (_p: GlObject, name: string) => (name === "aPosition" ? 0 : 1);
  getUniformLocation = (_p: GlObject, name: string) => ({ name });
  viewport = (_x: number, _y: number, width: number, height: number) => {
    this.viewports.push([width, height]);
  };
  blendFunc = (source: number, destination: number) => {
    this.blendFuncs.push([source, destination]);
  };
  bufferSubData = (_target: number, _offset: number, data: Float32Array) => {
    this.uploads.push(data.slice());
  };
  drawArrays = (_mode: number, _first: number, count: number) => {
    this.draws.push(count);
  };
  shaderSource = () => {};
  compileShader = () => {};
  attachShader = () => {};
  detachShader = () => {};
  linkProgram = () => {};
  useProgram = () => {};
  bindBuffer = () => {};
  bufferData = () => {};
  enableVertexAttribArray = () => {};
  vertexAttribPointer = () => {};
  enable = () => {};
  clearColor = () => {};
  clear = () => {};
  uniformMatrix4fv = () => {};
  uniform1f = () => {};
  uniform3f = () => {};
}
