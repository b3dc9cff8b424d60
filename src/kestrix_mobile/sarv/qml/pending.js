.pragma library

// Calls `done` with the value of `pending` once it is there: a JavaScript promise, a
// PendingAction of C++ (its result, also when it settled before this call; a failure gives
// undefined) or a plain value (at once).
function whenDone(pending, done) {
    if (pending && typeof pending.then === "function") {
        pending.then(done, function() { done(undefined) })
    } else if (pending && pending.settled !== undefined && pending.finished !== undefined) {
        if (pending.settled) done(pending.result)
        else {
            pending.finished.connect(function(result) { done(result) })
            pending.failed.connect(function() { done(undefined) })
        }
    } else {
        done(pending)
    }
}
