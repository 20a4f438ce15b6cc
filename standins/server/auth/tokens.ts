// Session tokens: signed access tokens (JWT, HS256) with a short lifetime, and single-use refresh tokens.
import { createHash, createHmac, randomBytes, timingSafeEqual } from "node:crypto";
import type { Clock } from "../clock";
import type { StandinState } from "../store/state";

export interface TokenPair {
  access_token: string;
  refresh_token: string;
}

export type AccessCheck = { ok: true; userId: string } | { ok: false; reason: "expired" | "invalid" };

const kRefreshLifetimeMs = 30 * 24 * 3600 * 1000;

function digest(token: string): string {
  return createHash("sha256").update(token).digest("hex");
}

function base64urlJson(value: unknown): string {
  return Buffer.from(JSON.stringify(value)).toString("base64url");
}

export class TokenIssuer {
  // Made per start and never stored: after a restart old access tokens fail and are refreshed.
  private readonly secret = randomBytes(32);

  constructor(
    private readonly state: StandinState,
    private readonly clock: Clock,
    private readonly ttlSeconds: number,
  ) {}

  issue(userId: string): TokenPair {
    const now = this.clock.now();
    this.dropExpiredRefreshTokens(now);
    const issuedAt = Math.floor(now / 1000);
    const header = base64urlJson({ alg: "HS256", typ: "JWT" });
    const payload = base64urlJson({
      sub: userId,
      iat: issuedAt,
      exp: issuedAt + this.ttlSeconds,
      jti: randomBytes(8).toString("base64url"),
    });
    const refresh = randomBytes(32).toString("base64url");
    this.state.refreshTokens[digest(refresh)] = { userId, expiresAt: now + kRefreshLifetimeMs };
    return { access_token: `${header}.${payload}.${this.sign(`${header}.${payload}`)}`, refresh_token: refresh };
  }

  checkAccess(token: string): AccessCheck {
    const [header, payload, signature, ...extra] = token.split(".");
    if (header === undefined || payload === undefined || signature === undefined || extra.length > 0) {
      return { ok: false, reason: "invalid" };
    }
    const expected = Buffer.from(this.sign(`${header}.${payload}`));
    const given = Buffer.from(signature);
    if (expected.length !== given.length || !timingSafeEqual(expected, given)) {
      return { ok: false, reason: "invalid" };
    }
    const claims = JSON.parse(Buffer.from(payload, "base64url").toString("utf8")) as {
      sub?: unknown;
      exp?: unknown;
    };
    if (typeof claims.sub !== "string" || typeof claims.exp !== "number") {
      return { ok: false, reason: "invalid" };
    }
    if (claims.exp * 1000 <= this.clock.now()) return { ok: false, reason: "expired" };
    return { ok: true, userId: claims.sub };
  }

  // Rotation: the presented refresh token is spent whether or not a new pair follows.
  rotate(refreshToken: string): TokenPair | null {
    const key = digest(refreshToken);
    const record = this.state.refreshTokens[key];
    if (!record) return null;
    delete this.state.refreshTokens[key];
    if (record.expiresAt <= this.clock.now()) return null;
    return this.issue(record.userId);
  }

  private sign(input: string): string {
    return createHmac("sha256", this.secret).update(input).digest("base64url");
  }

  private dropExpiredRefreshTokens(now: number): void {
    for (const [key, record] of Object.entries(this.state.refreshTokens)) {
      if (record.expiresAt <= now) delete this.state.refreshTokens[key];
    }
  }
}
