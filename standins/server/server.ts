// The stand-in's HTTP server on 127.0.0.1: CORS, body reading, routing, error replies, the request log and saving.
import { createServer, type IncomingMessage, type ServerResponse } from "node:http";
import type { AddressInfo } from "node:net";
import { accountRoutes } from "./account/routes";
import { adminRoutes } from "./admin/routes";
import { adminApiRoutes } from "./adminApi/routes";
import { adStudioRoutes } from "./adStudio/routes";
import { analyticsRoutes } from "./analytics/routes";
import { authRoutes } from "./auth/routes";
import { systemClock, type Clock } from "./clock";
import { documentRoutes } from "./documents/routes";
import { playFault } from "./faults/playFault";
import { faultRoutes } from "./faults/routes";
import { corsHeaders, isAllowedOrigin, preflightHeaders } from "./http/cors";
import { HttpError } from "./http/httpError";
import { hubRoutes } from "./hub/routes";
import { json, type Reply } from "./http/replies";
import { loggableBody, redactedPath, RequestLog } from "./http/requestLog";
import { Router, under } from "./http/router";
import { learnRoutes } from "./learn/routes";
import { memoryRoutes } from "./memory/routes";
import { missionRoutes } from "./missions/routes";
import type { StandinOptions } from "./options";
import { pushRoutes } from "./push/routes";
import { recognizerRoutes } from "./recognizer/routes";
import { secondBackendRoutes } from "./second/routes";
import { makeServices, type Services } from "./services";
import { shapeRoutes } from "./shapes/routes";
import { skillRoutes } from "./skills/routes";
import { speechRoutes } from "./speech/routes";
import { loadState, saveState } from "./store/dataFile";
import { syncRoutes } from "./sync/routes";
import { talkRoutes } from "./talk/routes";
import { briefRoutes } from "./brief/routes";
import { documentWriterRoutes } from "./documentWriter/routes";
import { healthRoutes } from "./health/routes";
import { insightsRoutes } from "./insights/routes";
import { integrationRoutes } from "./integrations/routes";
import { intelRoutes } from "./intel/routes";
import { civicRoutes } from "./civic/routes";
import { visionRoutes } from "./vision/routes";
import { ledgerRoutes } from "./ledger/routes";
import { walletRoutes, walletSdkFiles } from "./wallet/routes";

// A 30-second recognizer buffer is about 7.7 MB of base64; anything far beyond that is a mistake.
const kMaxBodyBytes = 32 * 1024 * 1024;
const kAdminPrefix = "/__standin";

export interface StandinServer {
  url: string;
  port: number;
  services: Services;
  requestLog: RequestLog;
  close(): Promise<void>;
}

export interface StandinDependencies {
  clock?: Clock;
  log?: (line: string) => void;
}

class BodyTooLarge extends Error {}

function readBody(request: IncomingMessage): Promise<Buffer> {
  return new Promise((resolve, reject) => {
    const chunks: Buffer[] = [];
    let size = 0;
    request.on("data", (chunk: Buffer) => {
      size += chunk.length;
      if (size > kMaxBodyBytes) {
        request.removeAllListeners("data");
        request.resume();
        reject(new BodyTooLarge());
        return;
      }
      chunks.push(chunk);
    });
    request.on("end", () => resolve(Buffer.concat(chunks)));
    request.on("error", reject);
  });
}

async function send(response: ServerResponse, reply: Reply, cors: Record<string, string>): Promise<void> {
  response.writeHead(reply.status, { ...cors, ...reply.headers });
  const body = reply.body;
  if (body === null || typeof body === "string" || Buffer.isBuffer(body)) {
    response.end(body ?? undefined);
    return;
  }
  for await (const piece of body) {
    // The page went away (an interrupted turn): stop producing the rest.
    if (response.destroyed) break;
    response.write(piece);
  }
  response.end();
}

function errorReply(error: unknown, log: (line: string) => void): Reply {
  if (error instanceof HttpError) return json(error.body ?? { error: error.message }, error.status);
  if (error instanceof BodyTooLarge) return json({ error: "The request body is too large" }, 413);
  log(`[standin] internal error: ${error instanceof Error ? (error.stack ?? error.message) : String(error)}`);
  return json({ error: "Internal stand-in error" }, 500);
}

function routesOf(services: Services, requestLog: RequestLog): Router {
  return new Router([
    ...authRoutes(services),
    ...talkRoutes(services),
    ...speechRoutes(services),
    ...syncRoutes(services),
    ...shapeRoutes(services),
    ...documentRoutes(services),
    ...memoryRoutes(services),
    ...analyticsRoutes(services),
    ...pushRoutes(services),
    ...recognizerRoutes(services),
    ...briefRoutes(services),
    ...healthRoutes(services),
    ...documentWriterRoutes(services),
    ...insightsRoutes(services),
    ...accountRoutes(services),
    ...skillRoutes(services),
    ...learnRoutes(services),
    ...missionRoutes(services),
    ...civicRoutes(services),
    ...intelRoutes(services),
    ...visionRoutes(services),
    ...integrationRoutes(services),
    ...walletRoutes(services),
    ...ledgerRoutes(services),
    ...adminApiRoutes(services),
    ...adStudioRoutes(services),
    ...under("/second", secondBackendRoutes(services)),
    ...under("/hub", hubRoutes()),
    ...under(kAdminPrefix, adminRoutes(services, requestLog)),
    ...under(kAdminPrefix, faultRoutes(services.faults)),
    ...under(kAdminPrefix, walletSdkFiles(services)),
  ]);
}

async function answer(
  services: Services,
  router: Router,
  request: IncomingMessage,
  url: URL,
  body: Buffer,
): Promise<Reply> {
  const method = request.method ?? "GET";
  const origin = request.headers.origin;
  if (method === "OPTIONS") {
    if (origin === undefined || !isAllowedOrigin(origin)) {
      return json({ error: "CORS preflight from an origin the stand-in does not serve" }, 403);
    }
    return { status: 204, headers: preflightHeaders(origin), body: null };
  }
  const match = router.match(method, url.pathname);
  if (match.kind === "none") throw new HttpError(404, `No such path: ${method} ${url.pathname}`);
  if (match.kind === "wrong-method") {
    const refusal = json({ error: `${method} is not allowed on ${url.pathname}` }, 405);
    return { ...refusal, headers: { ...refusal.headers, Allow: match.allowed.join(", ") } };
  }
  const reply = await match.handle({
    method,
    path: url.pathname,
    query: url.searchParams,
    headers: request.headers,
    body,
    params: match.params,
  });
  // Saved before the answer goes out, so whoever reads the data file after a reply sees its effect.
  if (method !== "GET" && services.options.dataFile !== null) saveState(services.options.dataFile, services.state);
  return reply;
}

// Async throughout, so that an unreadable data file rejects like a busy port does.
export async function startStandin(
  options: StandinOptions,
  dependencies: StandinDependencies = {},
): Promise<StandinServer> {
  const log = dependencies.log ?? ((line: string) => console.log(line));
  const services = makeServices(options, loadState(options.dataFile), dependencies.clock ?? systemClock, log);
  const requestLog = new RequestLog();
  const router = routesOf(services, requestLog);

  const record = (request: IncomingMessage, url: URL, received: Buffer, status: number) => {
    if (url.pathname.startsWith(kAdminPrefix)) return;
    const method = request.method ?? "GET";
    const path = redactedPath(url);
    const contentType = request.headers["content-type"] ?? null;
    requestLog.add({
      at: new Date(services.clock.now()).toISOString(),
      method,
      path,
      status,
      hasAuthorization: request.headers.authorization !== undefined,
      contentType,
      bodyBytes: received.length,
      body: loggableBody(contentType, received),
    });
    log(`[standin] ${method} ${path} ${status}`);
  };

  const server = createServer((request, response) => {
    // Joined, not resolved: a request target of "//host/x" must stay a path on this server.
    const url = new URL(`http://127.0.0.1${request.url ?? "/"}`);
    // A browser's preflight is not the request a fault is meant for: it passes, and the request fails.
    const isFaultable = request.method !== "OPTIONS" && !url.pathname.startsWith(kAdminPrefix);
    const fault = isFaultable ? services.faults.take(url.pathname) : null;
    const cors = corsHeaders(request.headers.origin);
    let received: Buffer = Buffer.alloc(0);
    const respond = (reply: Reply) => {
      record(request, url, received, reply.status);
      return send(response, reply, cors);
    };
    readBody(request)
      .then(
        async (body) => {
          received = body;
          const run = () => answer(services, router, request, url, body).catch((error: unknown) => errorReply(error, log));
          if (fault === null) return respond(await run());
          log(`[standin] fault ${fault.fault} on ${redactedPath(url)}`);
          const reply = await playFault(fault, { response, cors, run, record: (status) => record(request, url, received, status) });
          if (reply) await respond(reply);
        },
        (error: unknown) => respond(errorReply(error, log)),
      )
      .catch((error: unknown) => {
        log(`[standin] could not answer ${redactedPath(url)}: ${String(error)}`);
        response.destroy();
      });
  });

  return await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(options.port, "127.0.0.1", () => {
      const { port } = server.address() as AddressInfo;
      resolve({
        url: `http://127.0.0.1:${port}`,
        port,
        services,
        requestLog,
        close: () =>
          new Promise<void>((done) => {
            server.closeAllConnections();
            server.close(() => done());
          }),
      });
    });
  });
}
