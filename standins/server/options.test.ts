// The command line: a port first, then settings; bad input is a usage error, not a silent default.
// @vitest-environment node
import { describe, expect, it } from "vitest";
import { parseOptions, UsageError } from "./options";

describe("parseOptions", () => {
  it("reads every setting", () => {
    const options = parseOptions(
      ["8787", "--data", "/tmp/s.json", "--fixed-code", "123456", "--token-ttl", "30", "--stt-key", "k",
        "--link-base", "http://localhost:5173/auth/callback", "--stream-delay", "0", "--rp-id", "127.0.0.1",
        "--geo-country", "jm", "--fault", "/talk=keepalive-only", "--fault", "/sync/context=500",
        "--staff", "+1 555 000 2222, Ops@Quvo.app"],
      {},
    );
    expect(options).toEqual({
      port: 8787,
      dataFile: "/tmp/s.json",
      fixedCode: "123456",
      tokenTtlSeconds: 30,
      sttKey: "k",
      linkBase: "http://localhost:5173/auth/callback",
      streamDelayMs: 0,
      rpId: "127.0.0.1",
      geoCountry: "jm",
      staff: ["+15550002222", "ops@quvo.app"],
      metaFigures: null,
      faults: [
        { path: "/talk", fault: "keepalive-only", times: null, everyMs: 5000 },
        { path: "/sync/context", fault: "500", times: null, everyMs: 5000 },
      ],
    });
  });

  it("takes the fixed code, the key and the geo country from the environment, and a flag over each", () => {
    const env = { QUVO_STANDIN_FIXED_CODE: "4321", QUVO_STANDIN_STT_KEY: "env-key", QUVO_STANDIN_GEO_COUNTRY: "JM" };
    expect(parseOptions(["0"], env)).toMatchObject({ fixedCode: "4321", sttKey: "env-key", geoCountry: "JM" });
    expect(parseOptions(["0", "--fixed-code", "999999"], env).fixedCode).toBe("999999");
    expect(parseOptions(["0", "--geo-country", "TT"], env).geoCountry).toBe("TT");
    expect(parseOptions(["0"], {}).geoCountry).toBe("US");
  });

  it("takes the staff from the environment, and the flag over it", () => {
    const env = { QUVO_STANDIN_STAFF: "+15550100100, ops@example.com" };
    expect(parseOptions(["0"], env).staff).toEqual(["+15550100100", "ops@example.com"]);
    expect(parseOptions(["0", "--staff", "lead@example.com"], env).staff).toEqual(["lead@example.com"]);
    expect(parseOptions(["0"], {}).staff).toEqual([]);
  });

  it("makes a fresh recognizer key per start when none is given", () => {
    expect(parseOptions(["0"], {}).sttKey).not.toBe(parseOptions(["0"], {}).sttKey);
  });

  it.each([
    [[]],
    [["http"]],
    [["70000"]],
    [["8787", "--token-ttl", "0"]],
    [["8787", "--token-ttl"]],
    [["8787", "--fixed-code", "12ab"]],
    [["8787", "--verbose", "yes"]],
    [["8787", "--fault", "/talk=teapot"]],
    [["8787", "--fault", "talk=500"]],
    [["8787", "--fault", "/talk"]],
    [["8787", "--geo-country", "Jamaica"]],
    [["8787", "--geo-country", "U1"]],
    [["8787", "--staff", "+1555,ops"]],
  ])("refuses %j", (argv) => {
    expect(() => parseOptions(argv, {})).toThrow(UsageError);
  });

  it.each([
    [[], "the port is missing"],
    [["--data", "/tmp/s.json"], "the port is missing"],
    [["8787", "9090"], "unexpected argument 9090"],
    [["8787", "--verbose", "yes"], "unknown option --verbose"],
    [["8787", "-d", "/tmp/s.json"], "unknown option -d"],
    [["8787", "--data"], "--data needs a value"],
    [["8787", "--fault"], "--fault needs a value"],
    [["8787", "--token-ttl", "0"], "--token-ttl must be a whole number from 1 to 31536000"],
    [["8787", "--stream-delay", "-5"], "--stream-delay must be a whole number from 0 to 10000"],
    [["8787", "--stt-key", ""], "--stt-key must not be empty"],
    [["8787", "--staff", "+15550100100,ops"], '--staff: "ops" is neither a phone number nor an e-mail address'],
  ])("names the mistake in %j", (argv, message) => {
    expect(() => parseOptions(argv, {})).toThrow(new UsageError(message));
  });

  it("takes a value written after an equals sign, and the last of a flag given twice", () => {
    const options = parseOptions(["--token-ttl=30", "8787", "--rp-id", "a.test", "--rp-id", "b.test"], {});
    expect(options).toMatchObject({ port: 8787, tokenTtlSeconds: 30, rpId: "b.test" });
  });

  it("keeps every fault in the order given", () => {
    const faults = parseOptions(["0", "--fault", "/a=500", "--fault=/b=keepalive-only"], {}).faults;
    expect(faults.map((fault) => fault.path)).toEqual(["/a", "/b"]);
  });

  it("checks an environment value as strictly as the flag", () => {
    expect(() => parseOptions(["0"], { QUVO_STANDIN_FIXED_CODE: "12ab" })).toThrow(UsageError);
    expect(() => parseOptions(["0"], { QUVO_STANDIN_GEO_COUNTRY: "Jamaica" })).toThrow(UsageError);
  });
});
