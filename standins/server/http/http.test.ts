// The server's answers to what no area handles: unknown paths, bad bodies, CORS and the request log.
// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { send, signIn, startTestStandin, type TestStandin } from "../test/harness";

let standin: TestStandin;
beforeAll(async () => {
  standin = await startTestStandin();
});
afterAll(() => standin.close());

describe("paths and bodies", () => {
  it.each([
    ["GET", "/nope"],
    ["POST", "/api/talk"],
    ["GET", "/second/talk"],
    ["GET", "/v1/speech:longrunningrecognize"],
  ])("%s %s is a JSON 404", async (method, path) => {
    const response = await send(standin, method, path);
    expect(response.status).toBe(404);
    expect(response.headers.get("content-type")).toMatch(/^application\/json/);
    expect(await response.json()).toEqual({ error: `No such path: ${method} ${path}` });
  });

  it("answers a known path with the wrong method 405 and names the allowed one", async () => {
    const response = await send(standin, "DELETE", "/talk");
    expect(response.status).toBe(405);
    expect(response.headers.get("allow")).toBe("POST");
  });

  it.each([
    ["not JSON", "{", "The request body is not valid JSON"],
    ["empty", "", "The request has no JSON body"],
    ["a list", "[]", "The request body must be a JSON object"],
    ["a wrong field type", '{"phone": 5}', '"phone" must be a string'],
  ])("a body that is %s is a JSON 400", async (_, body, error) => {
    const response = await fetch(`${standin.base}/auth/phone/start`, { method: "POST", body });
    expect(response.status).toBe(400);
    expect(await response.json()).toEqual({ error });
  });
});

describe("CORS", () => {
  const preflight = (origin: string) =>
    fetch(`${standin.base}/sync/context`, {
      method: "OPTIONS",
      headers: {
        Origin: origin,
        "Access-Control-Request-Method": "GET",
        "Access-Control-Request-Headers": "authorization, x-device-fingerprint",
      },
    });

  it.each(["quvo-app://localhost", "http://localhost:5173", "http://127.0.0.1:8080", "https://localhost"])(
    "allows a preflight from %s with the headers the page sends",
    async (origin) => {
      const response = await preflight(origin);
      expect(response.status).toBe(204);
      expect(response.headers.get("access-control-allow-origin")).toBe(origin);
      const allowed = response.headers.get("access-control-allow-headers")?.toLowerCase() ?? "";
      for (const name of ["authorization", "content-type", "x-device-fingerprint"]) expect(allowed).toContain(name);
      expect(response.headers.get("access-control-allow-methods")).toContain("PATCH");
    },
  );

  it.each(["https://example.com", "http://localhost.example.com", "quvo-app://other", "null"])(
    "refuses a preflight from %s",
    async (origin) => {
      const response = await preflight(origin);
      expect(response.status).toBe(403);
      expect(response.headers.get("access-control-allow-origin")).toBeNull();
    },
  );

  it("marks ordinary answers for the app origin, errors included", async () => {
    const response = await fetch(`${standin.base}/nope`, { headers: { Origin: "quvo-app://localhost" } });
    expect(response.status).toBe(404);
    expect(response.headers.get("access-control-allow-origin")).toBe("quvo-app://localhost");
  });
});

describe("request log", () => {
  it("shows what arrived without tokens or keys", async () => {
    const session = await signIn(standin, "+15550002222");
    await send(standin, "POST", "/auth/refresh", { refresh_token: session.refresh_token });
    await fetch(`${standin.base}/v1/speech:recognize?key=secret-key`, { method: "POST", body: "{}" });

    const logged = (await (await send(standin, "GET", "/__standin/requests")).json()) as {
      requests: { method: string; path: string; status: number; body?: unknown }[];
    };
    const text = JSON.stringify(logged);
    expect(text).not.toContain(session.refresh_token);
    expect(text).not.toContain("secret-key");
    expect(logged.requests).toContainEqual(
      expect.objectContaining({ method: "POST", path: "/auth/refresh", status: 200, body: { refresh_token: "***" } }),
    );
    expect(logged.requests).toContainEqual(
      expect.objectContaining({ path: "/v1/speech:recognize?key=***", status: 400 }),
    );
    expect(logged.requests.some((r) => r.path.startsWith("/__standin"))).toBe(false);
  });
});
