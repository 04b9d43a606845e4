/*
 * Builds a bin that holds a fakesink behind a ghost "sink" pad. It hooks the ghost pad's inner
 * proxy pad, so queries and events that the fakesink sends upstream can be refused or added to
 * according to the flags, and everything else goes on to the pad's original handlers. A probe on
 * the fakesink's own pad records each segment's rate. The static callbacks find the object through
 * the user data registered with each handler.
 */
#include "support/ScriptedSink.h"

namespace corvane::test {

ScriptedSink::ScriptedSink()
{
    bin_ = gst_bin_new(nullptr);
    // Taking the floating reference makes bin_ owned here, so the destructor's single unref
    // matches it even after a pipeline has added the bin and taken its own reference.
    gst_object_ref_sink(bin_);
    sink_ = gst_element_factory_make("fakesink", nullptr);
    // With sync on, the fakesink waits for each buffer's running time on the clock, so a song
    // takes as long as it would on a sound card.
    g_object_set(sink_, "sync", TRUE, nullptr);
    gst_bin_add(GST_BIN(bin_), sink_);
    GstPad* target = gst_element_get_static_pad(sink_, "sink");
    // The probe sits on the fakesink's pad rather than the ghost pad, so it sees segments exactly
    // as the sink receives them.
    gst_pad_add_probe(target, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, &ScriptedSink::segment, this, nullptr);
    GstPad* ghost = gst_ghost_pad_new("sink", target);
    gst_object_unref(target);
    // The fakesink's questions upstream arrive at the ghost pad's inner side.
    GstPad* inner = GST_PAD(gst_proxy_pad_get_internal(GST_PROXY_PAD(ghost)));
    // The original handler is saved before it is replaced; query() and event() forward everything
    // they do not refuse to it.
    passQuery_ = GST_PAD_QUERYFUNC(inner);
    gst_pad_set_query_function_full(inner, &ScriptedSink::query, this, nullptr);
    passEvent_ = GST_PAD_EVENTFUNC(inner);
    gst_pad_set_event_function_full(inner, &ScriptedSink::event, this, nullptr);
    // The internal pad came with a reference of its own, and the ghost pad keeps it alive after
    // this unref.
    gst_object_unref(inner);
    gst_element_add_pad(bin_, ghost);
}

ScriptedSink::~ScriptedSink()
{
    gst_object_unref(bin_);
}

void ScriptedSink::announceNewLength()
{
    // Posted from the fakesink, the message travels up through the bin to the pipeline's bus,
    // although nothing about the stream has changed.
    gst_element_post_message(sink_, gst_message_new_duration_changed(GST_OBJECT(sink_)));
}

gboolean ScriptedSink::query(GstPad* pad, GstObject* parent, GstQuery* query)
{
    auto* self = static_cast<ScriptedSink*>(pad->querydata);
    // Returning FALSE makes a duration query fail as if no element could answer it; every other
    // query goes on as usual.
    if (GST_QUERY_TYPE(query) == GST_QUERY_DURATION && self->hideLength)
        return FALSE;
    return self->passQuery_(pad, parent, query);
}

GstPadProbeReturn ScriptedSink::segment(GstPad*, GstPadProbeInfo* info, gpointer self)
{
    GstEvent* event = gst_pad_probe_info_get_event(info);
    if (GST_EVENT_TYPE(event) == GST_EVENT_SEGMENT) {
        const GstSegment* segment = nullptr;
        gst_event_parse_segment(event, &segment);
        // The product covers both ways a speed can arrive: rate 2 with applied rate 1, or rate 1
        // with applied rate 2 when upstream has already applied it, gives 2 either way.
        static_cast<ScriptedSink*>(self)->playedRate = segment->rate * segment->applied_rate;
    }
    return GST_PAD_PROBE_OK;
}

gboolean ScriptedSink::event(GstPad* pad, GstObject* parent, GstEvent* event)
{
    auto* self = static_cast<ScriptedSink*>(pad->eventdata);
    // An event handler owns the event, so a refused seek is unreffed here; FALSE tells the sender
    // that the seek failed.
    if (GST_EVENT_TYPE(event) == GST_EVENT_SEEK && self->refuseSeeks) {
        gst_event_unref(event);
        return FALSE;
    }
    // exchange clears the flag in the same step that reads it, so only one seek ever gets the
    // early end.
    if (GST_EVENT_TYPE(event) == GST_EVENT_SEEK && self->endBeforeNextSeek.exchange(false)) {
        GstMessage* end = gst_message_new_eos(GST_OBJECT(self->sink_));
        // For example, a seek numbered 42 brings an end of stream numbered 41, so anything
        // comparing the numbers takes it as older than the seek.
        gst_message_set_seqnum(end, gst_event_get_seqnum(event) - 1);
        gst_element_post_message(self->sink_, end);
    }
    return self->passEvent_(pad, parent, event);
}

} // namespace corvane::test
