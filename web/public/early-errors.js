// Reports a page's earliest script errors to the site's dev log, before any application code has loaded.
(function () {
  "use strict";

  var queue = [];

  function flush() {
    if (queue.length === 0) return;
    var batch = queue;
    queue = [];
    try {
      fetch("/api/dev/log", {
        method: "POST",
        headers: { "Content-Type": "application/json" },
        body: JSON.stringify({ batch: batch }),
        keepalive: true,
      }).catch(function () {});
    } catch (_) {
      // A reporter must never become a new source of errors.
    }
  }

  function scheduleFlush() {
    if (typeof window.requestIdleCallback === "function") {
      window.requestIdleCallback(flush, { timeout: 500 });
    } else {
      setTimeout(flush, 200);
    }
  }

  function enqueue(record) {
    queue.push(record);
    scheduleFlush();
  }

  window.addEventListener("error", function (event) {
    var message = event.message || "Script error";
    if (event.filename) message += " [" + event.filename + ":" + event.lineno + "]";
    enqueue({
      level: "error",
      message: message,
      stack: event.error && event.error.stack,
      url: location.href,
      timestamp: Date.now(),
      context: { type: "onerror", filename: event.filename, lineno: event.lineno, colno: event.colno },
    });
  });

  window.addEventListener("unhandledrejection", function (event) {
    var reason = event.reason;
    var message = reason && reason.message ? reason.message : reason == null ? "" : String(reason);
    enqueue({
      level: "error",
      message: message || "Unhandled promise rejection",
      stack: reason && reason.stack,
      url: location.href,
      timestamp: Date.now(),
      context: { type: "unhandledrejection" },
    });
  });

  enqueue({
    level: "info",
    message: "early-errors.js loaded on " + navigator.userAgent,
    url: location.href,
    timestamp: Date.now(),
  });
})();
